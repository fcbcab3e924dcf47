// The map page: Leaflet with zoom, layer and scale controls. The program hands the route over as JSON text
// through the channel; the page draws it and gives it back through window.external, step by step.
var map = L.map('map', { zoomControl: true, scrollWheelZoom: true }).setView([-15.79, -47.88], 4);
var routeLayer = L.layerGroup().addTo(map);
var blowup = null;
L.control.scale({ imperial: false }).addTo(map);
map.attributionControl.setPrefix(false);

function point(latLng) {
    var p = String(latLng).split(',');
    return L.latLng(parseFloat(p[0]), parseFloat(p[1]));
}

function stop(letter, latLng, title) {
    var icon = L.divIcon({ className: 'parada', html: letter, iconSize: [22, 22] });
    L.marker(point(latLng), { icon: icon, title: title }).addTo(routeLayer);
}

function drawRoute(text) {
    var route = JSON.parse(text);
    var ext = window.external;
    routeLayer.clearLayers();
    if (!route.legs.length) return;
    ext.NewDirections();
    var line = L.polyline(route.path, { color: '#1565c0', weight: 5, opacity: 0.8 }).addTo(routeLayer);
    var letters = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ';
    route.legs.forEach(function (leg, i) {
        stop(letters.charAt(i % 26), leg.latLng, leg.address);
        ext.AddWaypoint(leg.latLng, leg.address, leg.distance, leg.duration);
        leg.steps.forEach(function (s) { ext.AddStep(s.latLng, s.description || '', s.distance || ''); });
    });
    stop(letters.charAt(route.legs.length % 26), route.end.latLng, route.end.address);
    ext.AddWaypoint(route.end.latLng, route.end.address, '', '');
    if (route.path.length) map.fitBounds(line.getBounds(), { padding: [20, 20] });
    ext.CopyRight(route.attribution);
}

function showMapBlowup(latLng) {
    if (blowup) map.removeLayer(blowup);
    blowup = L.circleMarker(point(latLng), { radius: 12, color: '#d32f2f' }).addTo(map);
    map.setView(point(latLng), 17);
}

function start() {
    var ext = window.external;
    if (!ext || !ext.PageReady || start.done) return;
    start.done = true;
    var layer = L.tileLayer(ext.tiles, { maxZoom: 19, attribution: ext.attribution });
    L.control.layers({ 'Mapa': layer.addTo(map) }).addTo(map);
    ext.routeReady.connect(drawRoute);
    ext.zoomTo.connect(showMapBlowup);
    ext.PageReady();
}

// The channel may be ready before or after this script runs.
start();
window.addEventListener('externalready', start);
